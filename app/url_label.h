#pragma once
// A link label: an underlined caption with a hand cursor that opens its address when clicked,
// shows its active colour while the left button is held on it, and offers "Copy" in a pop-up menu.
#include <QColor>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <functional>

class QAction;
class QMenu;

class TUrlLabel : public QLabel {
  Q_OBJECT
 public:
  using OpenFn = std::function<bool(const QUrl&)>;

  explicit TUrlLabel(QWidget* parent = nullptr);

  // The address opened by a click: a mail address ("mailto:...") or a web address; a bare
  // host name such as "www.example.org" is opened as a web page.
  QString Url;
  QColor ActiveColor{0x80, 0x00, 0x80};  // purple
  // Hands the address to the desktop; tests put their own here to see it without a browser.
  OpenFn Opener;

  QUrl Target() const;
  bool Pressed() const { return pressed_; }
  QMenu* PopupMenu() const { return popup_; }
  QAction* CopyItem() const { return copyItem_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void ShowColor(const QColor& c);
  void CopyCaption();

  bool pressed_ = false;
  QColor normalColor_;
  QMenu* popup_ = nullptr;
  QAction* copyItem_ = nullptr;
};
