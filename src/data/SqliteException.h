#pragma once

#include <QString>
#include <stdexcept>

// An error raised by the question bank layer. The message is shown to the user as it stands.
class ESQLiteException : public std::runtime_error {
public:
    explicit ESQLiteException(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};
