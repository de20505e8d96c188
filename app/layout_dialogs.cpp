#include "app/layout_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <system_error>

#include "app/program_folders.h"

QFileDialog* MakeLayoutDialog(QWidget* parent, bool forSaving, const QString& saveDir) {
  auto* dialog = new QFileDialog(parent);
  dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::AnyFile);  // a typed name of a missing file fails at the load
  dialog->setNameFilter(QCoreApplication::translate("Tfrm_1", "Vumli mentett pálya (*.vmp)"));
  if (forSaving) dialog->setDefaultSuffix("vmp");
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  if (forSaving) MakePlayerSaveDirWhenMissing(saveDir);
  dialog->setDirectory(saveDir);
  return dialog;
}

std::filesystem::path ChosenFile(const QFileDialog& dialog) {
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}

std::filesystem::path FileToOpen(std::filesystem::path file) {
  std::error_code error;
  if (!file.has_extension() && !std::filesystem::exists(file, error)) file += ".vmp";
  return file;
}
