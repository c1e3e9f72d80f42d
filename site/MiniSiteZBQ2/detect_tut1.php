<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Vérifier les cercles</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<ol class="progress"><li class="done">Photo</li><li class="done">Détection</li><li class="now">Réglage</li><li>Tuning</li></ol>
<h1>Étape 3 : vérifiez les cercles</h1>
<p>Chaque cercle doit suivre le bord de la jante (pas le pneu).</p>
<p class="hint">Faites glisser un cercle avec la souris pour le déplacer, ou son bord pour changer sa taille ; les flèches en bas de l’écran l’ajustent ensuite au pixel près :</p>
<ul class="where"><li><b>en bas à gauche</b> : la roue gauche,</li><li><b>en bas à droite</b> : la roue droite,</li><li>les flèches déplacent le cercle, <b>+</b> et <b>−</b> changent sa taille.</li></ul>
<h2>Quand les deux cercles sont justes :</h2>
<div class="actions"><a class="button primary big wide" href="app:dialog_taille">Indiquer la taille des jantes</a></div>
<p class="hint">La taille (en pouces) est écrite sur le flanc du pneu, par exemple 205/55 <b>R16</b>.</p>
<p>Taille déjà indiquée pour ces roues ? <a class="link" href="app:detect_end">Aller au menu</a></p>
<p>Les cercles sont loin des roues ? <a class="link" href="app:wheels_by_hand">Placer les roues à la main</a></p>
</body>
</html>
