#pragma once

#include "SubnetTable.h"
#include "app/Application.h"

#include <exception>
#include <utility>

// Runs one event handler so that no exception crosses Qt's event and signal machinery: whatever
// escapes the handler goes to the application's error box, and the program goes on.
template <typename Handler> void RunHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const calc::EConvertError& error) {
        // The whole message: a pasted address may hold NUL bytes, where what() ends.
        TApplication::HandleException(QString::fromStdString(error.Message()));
    } catch (const std::exception& error) {
        TApplication::HandleException(QString::fromUtf8(error.what()));
    }
}
