#pragma once

#include <QMdiSubWindow>

struct PictureServices;
struct VorkelSettings;
class TVorkelWindow;

// The child window of one crossword. Its caption is the crossword's file
// path, empty for a new crossword; closing it asks the crossword first.
class TVorkelMDIChild : public QMdiSubWindow {
    Q_OBJECT
public:
    TVorkelMDIChild(VorkelSettings& settings, PictureServices& pictures, const QString& caption,
                    QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    TVorkelWindow* view() const { return view_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void translateSystemMenu();

    QString caption_;
    TVorkelWindow* view_;
};
