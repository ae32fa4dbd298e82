#pragma once

#include <QGroupBox>

class QCheckBox;

namespace installer {

// A program's group on the programs page: its check box stands in the
// group's frame where the title would be, and ticking it enables what the
// group holds.
class ProgramGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit ProgramGroup(const QString& caption, QWidget* parent = nullptr);

    QCheckBox* check() const { return check_; }

    // Enables or disables the group's controls; the check box stays usable.
    void setContentsEnabled(bool enabled);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCheckBox* check_ = nullptr;
};

} // namespace installer
