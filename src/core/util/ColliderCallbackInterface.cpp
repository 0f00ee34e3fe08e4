/*
 * Raises an event only when the shared filter lets the other party through, for contacts and
 * triggers alike.
 */
#include "core/util/ColliderCallbackInterface.h"

#include "core/util/ComponentCallbackFunction.h"

void ColliderCallbackInterface::relay(CollisionEvent& event, const Contact& contact) {
    if (ComponentCallbackFunction::isInvokable(*this, *contact.other)) event(node(), contact);
}

void ColliderCallbackInterface::relay(TriggerEvent& event, Collider& other) {
    if (ComponentCallbackFunction::isInvokable(*this, other)) event(node(), other);
}
