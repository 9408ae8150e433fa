// The whole manuscript page above everything; Escape closes only this dialog, never the study
// panel beneath, and focus goes back to the button that opened it.
import { useEffect, useRef, type KeyboardEvent, type SyntheticEvent } from "react";
import { createPortal } from "react-dom";
import type { Plate, PlateImage } from "./plateRegistry";

export const ENLARGED_NOTE =
  "Use browser or system zoom for closer inspection. The full page remains visible rather than being replaced by a decorative crop.";

interface Props {
  readonly plate: Plate;
  readonly image: PlateImage;
  readonly onClose: () => void;
}

export function EnlargedPlateImage({ plate, image, onClose }: Props) {
  const dialogRef = useRef<HTMLDialogElement>(null);
  useEffect(() => {
    const dialog = dialogRef.current;
    if (dialog && !dialog.open) dialog.showModal();
  }, []);
  // Leave the modal state first: while it holds, the button beneath is inert and cannot take focus.
  const close = () => {
    dialogRef.current?.close();
    onClose();
  };
  const stop = (event: SyntheticEvent) => {
    event.preventDefault();
    event.stopPropagation();
  };
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== "Escape") return;
    stop(event);
    close();
  };
  return createPortal(
    <dialog
      ref={dialogRef}
      className="plate-enlarged"
      aria-labelledby="plate-enlarged-title"
      aria-describedby="plate-enlarged-description"
      onKeyDown={onKeyDown}
      onCancel={(event) => {
        stop(event);
        close();
      }}
    >
      <header className="plate-enlarged-header">
        <h2 id="plate-enlarged-title">{plate.title}</h2>
        <button type="button" aria-label="Close enlarged manuscript" onClick={close}>
          ×
        </button>
      </header>
      <p id="plate-enlarged-description">{`${plate.manuscript.name} · ${plate.manuscript.locator} · complete artifact view`}</p>
      <img src={image.asset} width={image.width} height={image.height} alt={image.alt} />
      <p className="plate-enlarged-note">{ENLARGED_NOTE}</p>
    </dialog>,
    document.body,
  );
}
