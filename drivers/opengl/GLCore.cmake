# The machine-independent half of glowplex: the rasterizer, its textures and
# buffers, the window's 2-D drawing and the log, all reaching OpenGL through
# an abstract device. Built into the driver, and natively for its tests.
if(NOT TARGET glowplex_gl_core)
    set(dir "${CMAKE_SOURCE_DIR}/drivers/opengl")
    add_library(glowplex_gl_core STATIC
        ${dir}/QVGLBlendTable.cpp
        ${dir}/QVGLPixelTransfer.cpp
        ${dir}/QVGLStateCache.cpp
        ${dir}/QVGLVertex.cpp
        ${dir}/QVLogMessage.cpp
        ${dir}/QVOpenGLBuffer.cpp
        ${dir}/QVOpenGLDisplay.cpp
        ${dir}/QVOpenGLRasterizer.cpp
        ${dir}/QVOpenGLWindow.cpp
    )
    target_link_libraries(glowplex_gl_core PUBLIC quenvar_platform_core)
    corvane_include_paths(glowplex_gl_core PUBLIC drivers/opengl)
endif()
