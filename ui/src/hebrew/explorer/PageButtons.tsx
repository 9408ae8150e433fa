// "Previous", "Page <n>" and "Next" buttons of the explorer's lists, disabled at the ends.
import type { ReactNode } from "react";

export interface PageButtonsProps {
  label: string;
  page: number;
  pageCount: number;
  onPage: (page: number) => void;
}

export function PageButtons({ label, page, pageCount, onPage }: PageButtonsProps): ReactNode {
  return (
    <nav className="hebrew-page-buttons" aria-label={label}>
      <button type="button" disabled={page <= 1} onClick={() => onPage(page - 1)}>
        Previous
      </button>
      <span>{`Page ${page}`}</span>
      <button type="button" disabled={page >= pageCount} onClick={() => onPage(page + 1)}>
        Next
      </button>
    </nav>
  );
}
