#pragma once

#include "screens/song_select/order/order_page.h"

namespace tunora {

/// The order page of the parade: the song is the chosen parade song at the chosen difficulty.
class ParadeOrderPage : public OrderPage {
  COMPONENT(ParadeOrderPage, OrderPage);

 protected:
  tunora::MusicSelectProxy& MusicSelectProxy() override;
  Shared<MusicDTO> GetSelectedMusic() override;

 private:
  tunora::MusicSelectProxy* m_proxy = nullptr;
};

}  // namespace tunora
