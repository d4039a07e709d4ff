# Sources of src/windows, relative to src/.
target_sources(basedata_lib PRIVATE
    windows/FrmMsgScr.cpp
    windows/FrmMsgScr.h
)
