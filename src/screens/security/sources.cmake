# Sources of src/screens/security, relative to src/.
target_sources(basedata_lib PRIVATE
    screens/security/FCFI0301.cpp
    screens/security/FCFI0301.h
    screens/security/FCFI0302.cpp
    screens/security/FCFI0302.h
    screens/security/FCFI0302Statements.cpp
)
