# The machine-independent half of drawplex's Direct3D rasterizer: built into
# the driver, and natively for its tests.
if(NOT TARGET drawplex_d3d_core)
    set(dir "${CMAKE_SOURCE_DIR}/drivers/ddraw")
    add_library(drawplex_d3d_core STATIC
        ${dir}/QVD3DBlendTable.cpp
        ${dir}/QVD3DColor.cpp
        ${dir}/QVD3DDeviceChoice.cpp
        ${dir}/QVD3DRasterizerCore.cpp
        ${dir}/QVD3DStateCache.cpp
        ${dir}/QVD3DTexels.cpp
    )
    include(${CMAKE_SOURCE_DIR}/drivers/softcore/SoftCore.cmake)
    target_link_libraries(drawplex_d3d_core PUBLIC quenvar_platform_core drivers_softcore)
    corvane_include_paths(drawplex_d3d_core PUBLIC drivers/ddraw)
endif()
