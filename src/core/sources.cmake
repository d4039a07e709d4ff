# Sources of src/core, relative to src/.
target_sources(basedata_lib PRIVATE
    core/ErrorBox.cpp
    core/ErrorBox.h
    core/FYFMAIN.cpp
    core/FYFMAIN.h
    core/Globals.cpp
    core/Globals.h
    core/ScreenCommands.cpp
    core/ScreenCommands.h
    core/ScreenForm.cpp
    core/ScreenForm.h
    core/ScreenRegistry.h
    core/Settings.cpp
    core/Settings.h
    core/Startup.cpp
    core/Startup.h
    core/UserRights.cpp
    core/UserRights.h
)
