# The portable core of our glide2x library: the board, its pixel pipeline and
# the Glide calls, without presentation. Built into glide2x.dll, and natively
# as a static library for its tests and fxplex's.
set(GLIDE2X_CORE_SOURCES
    ${CMAKE_SOURCE_DIR}/drivers/glide2x/core/GlideApi.cpp
    ${CMAKE_SOURCE_DIR}/drivers/glide2x/core/GlideBoard.cpp
    ${CMAKE_SOURCE_DIR}/drivers/glide2x/core/GlideFrameBuffers.cpp
    ${CMAKE_SOURCE_DIR}/drivers/glide2x/core/GlideScanConverter.cpp
    ${CMAKE_SOURCE_DIR}/drivers/glide2x/core/GlideTextureMemory.cpp
)
include(${CMAKE_SOURCE_DIR}/drivers/softcore/SoftCore.cmake)
if(NOT TARGET glide2x_core)
    add_library(glide2x_core STATIC ${GLIDE2X_CORE_SOURCES})
    target_compile_definitions(glide2x_core PUBLIC GLIDE2X_STATIC)
    target_link_libraries(glide2x_core PUBLIC drivers_softcore)
    corvane_include_paths(glide2x_core PUBLIC drivers/glide2x)
endif()
