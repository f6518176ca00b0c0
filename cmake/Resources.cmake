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

# The window finds a product's sketch under a name made of these, so code and configuration both get them here.
set(QLM_REVISION dev CACHE STRING "The source revision that the bundles name")
math(EXPR QLM_VERSION_INTEGER
    "(${PROJECT_VERSION_MAJOR} << 16) + (${PROJECT_VERSION_MINOR} << 8) + ${PROJECT_VERSION_PATCH}")

# Fills `folder`, the Resources of the bundle that `bundle` builds, from resources/ of the present product.
# `library` is the product's code, and `namespace` the one that its parameter table is in.
function(qlm_add_product_resources bundle library namespace folder)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME product)
    set(sources ${CMAKE_CURRENT_SOURCE_DIR}/resources)
    file(MAKE_DIRECTORY ${folder})
    target_compile_definitions(${library} PRIVATE
        QLM_UNIQUE_CLASS_PREFIX="${product}_${QLM_VERSION_INTEGER}_${QLM_REVISION}_")

    set(printer ${product}_print_table)
    add_executable(${printer} ${QLM_RESOURCE_SCRIPTS}/PrintTable.cpp)
    target_include_directories(${printer} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${printer} PRIVATE
        QLM_TABLE_HEADER="plugins/${product}/commons/${product}Parameters.h" QLM_PRODUCT=qlm::${namespace})
    set_target_properties(${printer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

    qlm_make_resource(make_config.py
        OUTPUT ${folder}/config.plist
        ARGS ${sources} $<TARGET_FILE:${printer}> ${QLM_UI_SOURCES}/icons.svg ${folder}/config.plist
            ${product} ${PROJECT_VERSION} ${QLM_VERSION_INTEGER} ${QLM_REVISION}
        DEPENDS ${printer} ${sources}/config.toml ${sources}/presets.toml ${sources}/logo.svg
            ${QLM_UI_SOURCES}/icons.svg)
    qlm_make_resource(make_manual.py
        OUTPUT ${folder}/${product}_Manual.pdf
        ARGS ${sources} ${QLM_UI_SOURCES}/manual-window.md ${folder}/${product}_Manual.pdf ${PROJECT_VERSION}
        DEPENDS ${sources}/config.toml ${sources}/manual.md ${QLM_UI_SOURCES}/manual-window.md)

    set(outputs ${folder}/config.plist ${folder}/${product}_Manual.pdf)
    foreach(file ${QLM_ICON_FONT} ${QLM_TEXTURES})
        cmake_path(GET file FILENAME name)
        add_custom_command(OUTPUT ${folder}/${name}
            COMMAND ${CMAKE_COMMAND} -E copy ${file} ${folder}/${name} DEPENDS qlm_ui_resources ${file})
        list(APPEND outputs ${folder}/${name})
    endforeach()
    add_custom_target(${product}_resources DEPENDS ${outputs})
    add_dependencies(${bundle} ${product}_resources)
endfunction()
