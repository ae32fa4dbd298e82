#pragma once

#include <QDialog>

class QLabel;
class TProjectRCVersion;

// "Om Vorkelen": the program's picture, name, version, notice and build.
class TVorkelAboutDlg : public QDialog {
    Q_OBJECT
public:
    TVorkelAboutDlg(const TProjectRCVersion& version, QWidget* parent = nullptr);

    QString versionText() const;
    QString noticeText() const;
    QString specialBuildText() const;

private:
    QLabel* version_;
    QLabel* notice_;
    QLabel* specialBuild_;
};
