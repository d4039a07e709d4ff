# Sources of src/screens/reference, relative to src/, and the screen list of the menus.
target_sources(basedata_lib PRIVATE
    screens/ScreenList.cpp
    screens/ScreenList.h
    screens/reference/FCFI0101.cpp
    screens/reference/FCFI0101.h
    screens/reference/FCFI0102.cpp
    screens/reference/FCFI0102.h
    screens/reference/FCFI0103.cpp
    screens/reference/FCFI0103.h
    screens/reference/FCFI0104.cpp
    screens/reference/FCFI0104.h
    screens/reference/FCFI0105.cpp
    screens/reference/FCFI0105.h
    screens/reference/FCFI0201.cpp
    screens/reference/FCFI0201.h
    screens/reference/GridScreen.cpp
    screens/reference/GridScreen.h
    screens/reference/HeaderDetailScreen.cpp
    screens/reference/HeaderDetailScreen.h
    screens/reference/ScreenParts.cpp
    screens/reference/ScreenParts.h
)
