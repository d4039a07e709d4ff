# Sources of tests/support, relative to tests/.
target_sources(basedata_testsupport PRIVATE
    support/InputEntry.h
    support/TestDatabase.cpp
    support/TestDatabase.h
    support/TestSupport.cpp
    support/TestSupport.h
)
