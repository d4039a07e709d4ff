# Sources of src/core/editing, relative to src/.
target_sources(basedata_lib PRIVATE
)
