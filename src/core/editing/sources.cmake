# Sources of src/core/editing, relative to src/: the grid cell helpers, the record-editing layer
# (descriptions, statements, save drivers) and the binding and look-up procedures.
include(core/editing/grid.cmake)
include(core/editing/records.cmake)
include(core/editing/binding.cmake)
