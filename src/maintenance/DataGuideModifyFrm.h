#pragma once

#include "ui/FormBase.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Adds a guide article to a guide table, or changes the title and content of the article last
// loaded. The data manager sets GuideTable (and GuideId before LoadGuide) and refreshes its list
// after every stored article.
class TFrmDataGuideModify : public TFormBase {
    Q_OBJECT
public:
    TFrmDataGuideModify(AppServices *svc, QWidget *parent);

    // The table new articles go to, and the id of the article to load.
    QString GuideTable;
    QString GuideId;

    QLineEdit *edTitle = nullptr;
    QPlainTextEdit *memContent = nullptr;
    QPushButton *btnAdd = nullptr, *btnModify = nullptr, *btnClose = nullptr;
    QLabel *lblMsg = nullptr;
    QLabel *lblTarget = nullptr;  // where "增加" writes and which article "修改" changes

    // Shows in lblTarget the table "增加" writes to and the article "修改" changes; run after
    // GuideTable is set.
    void ShowTargets();
    // Loads article GuideId of GuideTable into the fields; it becomes the article "修改" changes.
    void LoadGuide();
    // The article "修改" changes: its table and id (empty table: none loaded).
    QString LoadedTable() const { return loadedTable_; }
    qlonglong LoadedId() const { return loadedId_; }

protected:
    void FormShow() override {
        centerOnScreen();
        ShowTargets();
    }

private:
    void btnAddClick();
    void btnModifyClick();
    void refreshManagerList();

    QString loadedTable_;
    qlonglong loadedId_ = 0;
};
