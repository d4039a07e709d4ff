# Sources of src/platform, relative to src/.
target_sources(basedata_lib PRIVATE
    platform/CoreDump.cpp
    platform/CoreDump.h
    platform/ModalService.cpp
    platform/ModalService.h
    platform/PlatformTexts.cpp
    platform/PlatformTexts.h
    platform/Registry.cpp
    platform/Registry.h
    platform/RuntimeError.h
    platform/SendKeys.cpp
    platform/SendKeys.h
    platform/SingleInstance.cpp
    platform/SingleInstance.h
    platform/SystemDir.cpp
    platform/SystemDir.h
)
