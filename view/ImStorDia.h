#pragma once

#include <QDialog>

class QLineEdit;

// " Størrelse og placering af image ": size and offsets of a picture, in cells.
class ImStorDia : public QDialog {
    Q_OBJECT
public:
    static constexpr int kChangePicture = 105; // "Skift Image" closes with this result

    struct Geometry {
        float width = 1.0f;  // BreddeFelter
        float height = 1.0f; // HojdeFelter
        float down = 0.0f;   // ForskydY
        float right = 0.0f;  // ForskydX
    };

    explicit ImStorDia(const Geometry& geometry, QWidget* parent = nullptr);

    // The values as the dialog read them on OK.
    Geometry geometry() const { return geometry_; }
    QLineEdit* field(int id) const;

    // OK: reads the fields in order; a width or height below 0.01 is
    // refused with a message and the dialog stays open.
    void accept() override;

private:
    Geometry geometry_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* down_;
    QLineEdit* right_;
};
