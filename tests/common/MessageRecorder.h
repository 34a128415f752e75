#pragma once
// Stands in for the message box while alive and records every text shown.

#include <QString>
#include <QStringList>

#include "platform/Dialogs.h"

class MessageRecorder {
public:
    MessageRecorder() { SetMessageHook([this](const QString& text) { Texts << text; }); }
    ~MessageRecorder() { SetMessageHook(nullptr); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList Texts;
};
