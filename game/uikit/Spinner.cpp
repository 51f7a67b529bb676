/*
 * Turns an object about the vertical axis by adding to an angle each frame, starting from a random
 * heading on every enable.
 */
#include "game/uikit/Spinner.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/scene/Transform.h"

void Spinner::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<Spinner>("Spinner").Field("Speed", &Spinner::Speed);
}

void Spinner::OnEnable() { m_angle = Engine().Random().Range(0.0f, 360.0f); }

void Spinner::OnUpdate() {
  // Speed is in turns, so 0.5 over a frame of 0.1 seconds adds 18 degrees.
  m_angle += Speed * 360.0f * Engine().Time().DeltaTime();
  Transform().SetRotation(host::Quaternion::Euler(0.0f, -m_angle, 0.0f));
}
