# Sources of src/components/codehelp, relative to src/: the two code-search popups, their shared
# dialog and the box reading and writing they share with the binding layer.
target_sources(basedata_lib PRIVATE
    components/codehelp/BoxText.cpp
    components/codehelp/BoxText.h
    components/codehelp/CodeSearchDialog.cpp
    components/codehelp/CodeSearchDialog.h
    components/codehelp/clsCodeFind.cpp
    components/codehelp/clsCodeFind.h
    components/codehelp/clsCodeHelp.cpp
    components/codehelp/clsCodeHelp.h
)
