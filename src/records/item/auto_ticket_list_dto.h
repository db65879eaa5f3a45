#pragma once

#include "records/event/event_shop_master_dto.h"

namespace tunora {

struct AutoTicketListVO;

/// The bundles of auto tickets that are for sale.
class AutoTicketListDTO {
 public:
  struct Product {
    Shared<EventShopMasterDTO> goods;
    Shared<EventShopDetailMasterDTO> price;
  };

  AutoTicketListDTO(const Shared<AutoTicketListVO>& vo, IMasterFinder& finder);

  int HaveTicketQuantity() const { return m_haveTicketQuantity; }
  const std::vector<Product>& Products() const { return m_products; }

 private:
  int m_haveTicketQuantity;
  std::vector<Product> m_products;
};

}  // namespace tunora
