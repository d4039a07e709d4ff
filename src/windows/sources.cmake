# Sources of src/windows, relative to src/.
target_sources(basedata_lib PRIVATE
    windows/FrmMsgScr.cpp
    windows/FrmMsgScr.h
    windows/PopupMenu.cpp
    windows/PopupMenu.h
    windows/ToolTip.cpp
    windows/ToolTip.h
    windows/vbQueue.cpp
    windows/vbQueue.h
    windows/FrmSSGraph.cpp
    windows/FrmSSGraph.h
    windows/SSGraphChart.cpp
    windows/SSGraphChart.h
    windows/SSGraphEditor.cpp
    windows/SSGraphEditor.h
    windows/SSGraphGrouping.cpp
    windows/SSGraphGrouping.h
    windows/SSGraphOutput.cpp
    windows/SSGraphOutput.h
    windows/SSGraphPaging.cpp
    windows/SSGraphPaging.h
)
