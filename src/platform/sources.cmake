# Sources of src/platform, relative to src/.
target_sources(basedata_lib PRIVATE
    platform/ModalService.cpp
    platform/ModalService.h
    platform/RuntimeError.h
    platform/SendKeys.cpp
    platform/SendKeys.h
)
