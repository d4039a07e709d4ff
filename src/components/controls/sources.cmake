# Sources of src/components/controls, relative to src/.
target_sources(basedata_lib PRIVATE
    components/controls/StatusBar.cpp
    components/controls/StatusBar.h
    components/controls/Twips.h
    components/controls/VbColor.h
    components/controls/xToolbar.cpp
    components/controls/xToolbar.h
)
