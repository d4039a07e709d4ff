# Sources of src/core/editing, relative to src/: binding (controls and grids from query results,
# clearing, enabling, Enter as Tab, keystrokes) and the look-ups and combo fillers.
target_sources(basedata_lib PRIVATE
    core/editing/Binding.cpp
    core/editing/Binding.h
    core/editing/Lookups.cpp
    core/editing/Lookups.h
)
