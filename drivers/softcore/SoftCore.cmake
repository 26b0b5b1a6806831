# The software-rasterizer pieces that drawplex and our glide2x library share:
# headers only.
if(NOT TARGET drivers_softcore)
    add_library(drivers_softcore INTERFACE)
    corvane_include_paths(drivers_softcore INTERFACE drivers/softcore)
endif()
