# Sources of src/core/editing, relative to src/: the field and column descriptions, the statement
# builders, the input checks and the save drivers.
target_sources(basedata_lib PRIVATE
    core/editing/ColumnWidths.cpp
    core/editing/ColumnWidths.h
    core/editing/FieldInfo.cpp
    core/editing/FieldInfo.h
    core/editing/InputChecks.cpp
    core/editing/InputChecks.h
    core/editing/RecordValues.cpp
    core/editing/RecordValues.h
    core/editing/SaveDrivers.cpp
    core/editing/SaveDrivers.h
    core/editing/StatementBuilders.cpp
    core/editing/StatementBuilders.h
)
