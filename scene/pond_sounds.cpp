#include "scene/pond_sounds.h"

#include <QFile>
#include <span>

#include "engine/sound/sound_library.h"

void LoadPondSamples(engine::TGLSoundLibrary& snd_1) {
  for (const char* name : kPondSamples) {
    QFile sample(QStringLiteral(":/sounds/") + QString::fromLatin1(name));
    if (!sample.open(QIODevice::ReadOnly)) continue;  // a program built without its assets plays nothing
    const QByteArray bytes = sample.readAll();
    snd_1.Add(name, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size())));
  }
}
