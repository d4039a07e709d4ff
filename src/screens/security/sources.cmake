# Sources of src/screens/security, relative to src/.
target_sources(basedata_lib PRIVATE
)
