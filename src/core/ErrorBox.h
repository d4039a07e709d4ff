// The error box of the program's handlers: the error's description, the exclamation icon and the
// shared message title; and the small helpers that run procedures with such a handler.
#pragma once

#include "platform/RuntimeError.h"

#include <QString>

#include <exception>

// Shows the description with style 48 and gsMsgTitle.
void sbShowError(const QString& description);

// The description of the exception in flight (RuntimeError, std::exception or unknown).
QString fnErrorText(const std::exception_ptr& error);

// "With a handler, go on with the next statement": runs the step; an error shows the error box
// and is swallowed. Returns True when the step ran without error. (A template, not a
// std::function: the save drivers run several steps per grid row.)
template <typename Step> bool fnTryStep(Step&& step)
{
    try {
        step();
        return true;
    } catch (...) {
        sbShowError(fnErrorText(std::current_exception()));
        return false;
    }
}

// "Skip the failing statement without a message": runs the step and swallows any error.
template <typename Step> bool fnSkipStep(Step&& step)
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}
