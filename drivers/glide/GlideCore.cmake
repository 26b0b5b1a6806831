# The machine-independent half of fxplex: rasterizer, textures and their
# memory manager, buffer, the window's 2-D drawing and Glide start-up. Built
# into the driver against glide2x.dll, and natively against glide2x's core for
# its tests.
if(NOT TARGET fxplex_core)
    set(dir "${CMAKE_SOURCE_DIR}/drivers/glide")
    add_library(fxplex_core STATIC
        ${dir}/QVGlideBuffer.cpp
        ${dir}/QVGlideRasterizer.cpp
        ${dir}/QVGlideStartup.cpp
        ${dir}/QVGlideTexture.cpp
        ${dir}/QVGlideTextureMemory.cpp
        ${dir}/QVGlideWindow.cpp
    )
    target_link_libraries(fxplex_core PUBLIC quenvar_platform_core)
    corvane_include_paths(fxplex_core PUBLIC drivers/glide)
    if(WIN32)
        target_link_libraries(fxplex_core PUBLIC glide2x)
    else()
        include(${CMAKE_SOURCE_DIR}/drivers/glide2x/Glide2xCore.cmake)
        target_link_libraries(fxplex_core PUBLIC glide2x_core)
    endif()
endif()
