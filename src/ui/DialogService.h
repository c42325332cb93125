#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QWidget;

// How grave a message is: it decides the icon of its box.
enum class Severity { Information, Warning, Error };

// Every message box, confirmation, input box and file dialog of the program goes through the
// current dialog service. The program installs the one that shows Qt dialogs; tests install a
// scripted one.
class DialogService {
public:
    virtual ~DialogService() = default;
    // A plain message with an OK button.
    virtual void message(QWidget *parent, const QString &text) = 0;
    // A fault or a refusal: the warning or error icon, a plain text, and details (the bank's
    // own words, file names) that are shown only on request.
    virtual void alert(QWidget *parent, Severity severity, const QString &text,
                       const QString &details = QString());
    // A question with Yes and No; true for Yes.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // A question before deleting data: Yes and No with No as the default button, so that Enter
    // (or a key meant for the window below) deletes nothing; true for Yes.
    virtual bool confirmDeletion(QWidget *parent, const QString &text) = 0;
    // A one-line input; false when cancelled.
    virtual bool input(QWidget *parent, const QString &title, const QString &prompt, QString &value) = 0;
    // A file to open; empty when cancelled. The filter may separate the patterns of one entry by
    // blanks or by semicolons ("Excel文件(*.xls;*.xlsx)"). The dialog starts at `start`: a folder,
    // or a file whose folder is shown with its name filled in.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter,
                             const QString &start = QString()) = 0;
    // A folder; empty when cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &title) = 0;
};

DialogService &Dialogs();
void SetDialogService(std::unique_ptr<DialogService> service);

// The dialog service of the running program: Qt's standard dialogs.
class QtDialogService : public DialogService {
public:
    void message(QWidget *parent, const QString &text) override;
    void alert(QWidget *parent, Severity severity, const QString &text, const QString &details) override;
    bool confirm(QWidget *parent, const QString &text) override;
    bool confirmDeletion(QWidget *parent, const QString &text) override;
    bool input(QWidget *parent, const QString &title, const QString &prompt, QString &value) override;
    QString openFile(QWidget *parent, const QString &title, const QString &filter,
                     const QString &start = QString()) override;
    QString chooseFolder(QWidget *parent, const QString &title) override;
};

// For tests: records what was asked and answers from queues (confirmations default to Yes,
// inputs and files to cancelled).
class ScriptedDialogService : public DialogService {
public:
    QStringList messages;       // texts of message boxes, in order
    QList<Severity> severities;  // the severity of each message box
    QStringList details;         // the details of each message box (empty for plain messages)
    QList<QPointer<QWidget>> over;  // the window each message box was shown over
    QStringList confirmations;  // texts of questions, in order
    QStringList deletions;      // those of them asked with No as the default
    QList<bool> confirmAnswers;
    QStringList inputAnswers;
    QStringList fileAnswers;
    QStringList fileFilters;  // filters of the file dialogs asked for, in order

    void message(QWidget *parent, const QString &text) override {
        over << parent;
        messages << text;
        severities << Severity::Information;
        details << QString();
    }
    void alert(QWidget *parent, Severity severity, const QString &text, const QString &more) override {
        over << parent;
        messages << text;
        severities << severity;
        details << more;
    }
    bool confirm(QWidget *, const QString &text) override {
        confirmations << text;
        return confirmAnswers.isEmpty() ? true : confirmAnswers.takeFirst();
    }
    bool confirmDeletion(QWidget *parent, const QString &text) override {
        deletions << text;
        return confirm(parent, text);
    }
    bool input(QWidget *, const QString &, const QString &, QString &value) override {
        if (inputAnswers.isEmpty()) return false;
        value = inputAnswers.takeFirst();
        return true;
    }
    QString openFile(QWidget *, const QString &, const QString &filter,
                     const QString & = QString()) override {
        fileFilters << filter;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString chooseFolder(QWidget *, const QString &) override {
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
};

// Installs a scripted service for the lifetime of the object and gives access to it.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogService *operator->() { return service_; }
    ScriptedDialogService &operator*() { return *service_; }

private:
    ScriptedDialogService *service_;
};
