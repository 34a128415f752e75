#pragma once
// The window's one voice for screen readers: every part of the game hands it a
// short sentence after an action, and the screen reader speaks it at once,
// wherever the focus is. Nothing on the screen changes for it.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class TAnnouncer final : public QObject {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget& window);
    ~TAnnouncer() override;

    // Speaks the sentence; an empty one is not said at all.
    void Say(const QString& sentence);
    // The sentence said last, empty before the first.
    QString Last() const { return last_; }

signals:
    void Announced(const QString& sentence);

private:
    // Where the screen reader hears the sentence from: a hidden notification
    // in the window, or the window itself with Qt's own announcements and on
    // Windows.
    QPointer<QWidget> speaker_;
    QString last_;
};
