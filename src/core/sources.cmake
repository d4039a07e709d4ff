# Sources of src/core, relative to src/.
target_sources(basedata_lib PRIVATE
    core/ErrorBox.cpp
    core/ErrorBox.h
    core/FYFMAIN.cpp
    core/FYFMAIN.h
    core/Globals.cpp
    core/Globals.h
    core/ScreenCommands.h
    core/ScreenForm.h
    core/ScreenRegistry.h
    core/UserRights.h
)
