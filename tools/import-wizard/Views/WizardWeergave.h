#pragma once

#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace Wizard {

class WizardViewModel;

// Where the wizard's view lies in the resources.
QUrl WizardWeergaveAdres();

// Makes the C++ types the view names known to QML (once per process); call it
// before the view is loaded.
void RegistreerWizardWeergave();

// Light or dark, judged from the application palette's window colour, since
// the toolkit offers no colour-scheme setting; judged again on every palette
// change, so the theme colours follow a switch at run time.
class ThemaVariant final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool donker READ donker NOTIFY donkerChanged)
    // The system's fixed-width font, for text laid out in columns.
    Q_PROPERTY(QFont vasteBreedte READ vasteBreedte CONSTANT)

public:
    explicit ThemaVariant(QObject* ouder = nullptr);

    bool donker() const { return m_donker; }
    QFont vasteBreedte() const;

Q_SIGNALS:
    void donkerChanged();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void Beoordeel();

    bool m_donker = false;
};

// Reads margins for the view: QML sees a QMarginsF only as an opaque value,
// so a binding to one of its sides would quietly give nothing.
class Marges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE double links(const QMarginsF& marges) const { return marges.left(); }
};

// Gives every wizard shown in the view a link opener through the view's own
// window, unless the wizard already has one.
class LinkOpenerRegel : public QObject {
    Q_OBJECT
    Q_PROPERTY(Wizard::WizardViewModel* wizard READ wizard WRITE setWizard NOTIFY wizardChanged)
    Q_PROPERTY(QQuickItem* besturing READ besturing WRITE setBesturing NOTIFY besturingChanged)

public:
    explicit LinkOpenerRegel(QObject* ouder = nullptr);

    WizardViewModel* wizard() const { return m_wizard; }
    void setWizard(WizardViewModel* wizard);
    QQuickItem* besturing() const { return m_besturing; }
    void setBesturing(QQuickItem* besturing);

Q_SIGNALS:
    void wizardChanged();
    void besturingChanged();

private:
    void Pas();

    QPointer<WizardViewModel> m_wizard;
    QPointer<QQuickItem> m_besturing;
};

} // namespace Wizard
