# Sources of src/windows, relative to src/.
target_sources(basedata_lib PRIVATE
    windows/FrmMsgScr.cpp
    windows/FrmMsgScr.h
    # The statistics chart window.
    windows/FrmSSGraph.cpp
    windows/FrmSSGraph.h
    windows/SSGraphChart.cpp
    windows/SSGraphChart.h
    windows/SSGraphEditor.cpp
    windows/SSGraphEditor.h
    windows/SSGraphGrouping.cpp
    windows/SSGraphGrouping.h
)
