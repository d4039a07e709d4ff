# Sources of src/core/editing, relative to src/: the grid cell helpers.
target_sources(basedata_lib PRIVATE
    core/editing/GridHelpers.cpp
    core/editing/GridHelpers.h
)
