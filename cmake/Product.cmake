# Builds every bundle.
add_custom_target(qlm_bundles)

# qlm_add_product(<Name> NAMESPACE <namespace> [LINK <library>...])
#
# Makes two targets of the product in the present folder:
#   qlm_<namespace>  a static library of its code, which tests can link;
#   qlm-<Name>       its bundle, beside qlm-host.
# aax/<folder>Product.h declares the product's description, qlm::<namespace>::product().
function(qlm_add_product name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAMESPACE" "LINK")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(library qlm_${arg_NAMESPACE})
    set(bundle qlm-${name})
    set(contents ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${bundle}.aaxplugin/Contents)
    set(exports ${PROJECT_SOURCE_DIR}/platform/aax/AAX_Exports.map)

    qlm_add_library(${library} FOLDERS aax commons src src/ui PUBLIC qlm_bridge_gui ${arg_LINK})

    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BundleEntry.cpp.in BundleEntry.cpp @ONLY)
    add_library(${bundle} MODULE ${CMAKE_CURRENT_BINARY_DIR}/BundleEntry.cpp)
    target_link_libraries(${bundle} PRIVATE ${library})
    # Nothing in a bundle calls its exports, so the linker has to be told to bring them in.
    target_link_options(${bundle} PRIVATE LINKER:--undefined=ACFRegisterPlugin LINKER:--version-script=${exports})
    if(NOT QLM_SANITIZERS)
        target_link_options(${bundle} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${bundle} PROPERTIES
        PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${contents}/Linux LINK_DEPENDS ${exports})
    add_dependencies(qlm_bundles ${bundle})

    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/resources/config.toml)
        qlm_add_product_resources(${bundle} ${library} ${arg_NAMESPACE} ${contents}/Resources)
    endif()
endfunction()
