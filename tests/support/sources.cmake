# Sources of tests/support, relative to tests/.
target_sources(basedata_testsupport PRIVATE
    support/TestSupport.cpp
    support/TestSupport.h
)
