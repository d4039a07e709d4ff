# Sources of src/components/codehelp, relative to src/.
target_sources(basedata_lib PRIVATE
)
