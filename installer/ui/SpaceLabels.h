#pragma once

#include <QWidget>

class QLabel;

namespace installer {

// "Plads nødvendig:" and "Plads på harddisk ialt:" with their values, the
// values 5 px right of the wider label.
class SpaceLabels : public QWidget {
    Q_OBJECT
public:
    explicit SpaceLabels(QWidget* parent = nullptr);

    void setNeeded(double megabytes);
    void setAvailable(double megabytes);

private:
    QLabel* needed_ = nullptr;
    QLabel* available_ = nullptr;
};

} // namespace installer
