#pragma once

#include <QWidget>

namespace installer {

// The navy window behind the wizard, filling the screen, with the suite's
// title in a panel along its top.
class TfrmBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanelHeight = 121;

    explicit TfrmBackground(QWidget* parent = nullptr);

    // Maximised to the screen, without a frame.
    void showOnScreen();

    QFont titleFont() const;

signals:
    // Once, when the window has first come up: the wizard starts then.
    void firstShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool shown_ = false;
};

} // namespace installer
