# Sources of src/components/db, relative to src/.
target_sources(basedata_lib PRIVATE
)
