// Qt's own words in German: the file dialog of "Importieren…" and "Vorlage speichern…" as the
// player sees it, with the translations the game loads at its start.
#include "qttranslations.h"
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(QtTranslations, TheFileDialogSpeaksGerman)
{
    ASSERT_TRUE(QtTranslations::install()) << "qtbase_de.qm is installed (qt6-translations-l10n)";
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileType), QStringLiteral("Dateien des Typs:"));
}

} // namespace
