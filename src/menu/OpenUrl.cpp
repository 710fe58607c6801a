#include "menu/OpenUrl.h"

#include "platform/Application.h"
#include "platform/GameObject.h"

void OpenUrl::Start() {
    if (!android) gameObject().SetActive(false);
}

void OpenUrl::OnClick() {
    Application::OpenURL(andoidURL);
}
