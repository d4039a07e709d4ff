# Sources of src/screens/reference, relative to src/.
target_sources(basedata_lib PRIVATE
)
