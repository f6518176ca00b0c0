# Artwork, configurations and manuals are kept as sources; these functions turn them into bundle resources.

# Debian's Python packages belong to this interpreter, which need not be the first on the path.
set(QLM_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that makes the resources")
set(QLM_RESOURCE_SCRIPTS ${PROJECT_SOURCE_DIR}/scripts/resources)
set(QLM_UI_SOURCES ${PROJECT_SOURCE_DIR}/externals/Native-UI/resources)

set(QLM_UI_RESOURCES ${PROJECT_BINARY_DIR}/resources)
set(QLM_ICON_FONT ${QLM_UI_RESOURCES}/QLM-Icons-Regular.otf)
set(QLM_TEXTURES noised-ottoman.png noised-ottoman-single-res.jpg noise_dark.png)
list(TRANSFORM QLM_TEXTURES PREPEND ${QLM_UI_RESOURCES}/)

# qlm_make_resource(<script> OUTPUT <file>... ARGS <argument>... DEPENDS <file>...)
function(qlm_make_resource script)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OUTPUT;ARGS;DEPENDS")
    file(GLOB scripts ${QLM_RESOURCE_SCRIPTS}/*.py)
    add_custom_command(
        OUTPUT ${arg_OUTPUT}
        COMMAND ${QLM_PYTHON} -B ${QLM_RESOURCE_SCRIPTS}/${script} ${arg_ARGS}
        DEPENDS ${scripts} ${arg_DEPENDS}
        VERBATIM)
endfunction()
